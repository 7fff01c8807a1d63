return {
  Interface = {
    { "Move", "ui_move" }, { "Confirm", "ui_confirm" }, { "Cancel", "ui_cancel" }, { "Open", "ui_open" },
    { "Close", "ui_close" }, { "Error", "ui_error" }, { "Type", "ui_type" }, { "Tab", "ui_tab" }, { "Page", "ui_page" },
    { "Pop", "ui_pop" }, { "Alert", "ui_alert" }, { "Tick", "ui_tick" }, { "Coin", "coin" }, { "Saved", "saved" },
    { "Money Up", "money_up" }, { "Money Down", "money_down" }, { "Sparkle", "sparkle" }, { "New Item", "fanfare_item" },
    { "Quest", "fanfare_quest" }, { "Win", "fanfare_big" }, { "Lose", "fanfare_lose" }, { "New Day", "fanfare_morning" },
  },
  Talk = { { "Low", "talk_low" }, { "Mid", "talk_mid" }, { "High", "talk_high" }, { "Tiny", "talk_tiny" } },
}
