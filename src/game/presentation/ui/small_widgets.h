#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/layout.h"

namespace mirelo {

class LocalizedText;
class ScreenFade;
class Selectable;
class UiImage;
class UiRect;

/// Scrolls a tiled picture.
class AnimateUI : public Component {
public:
    void OnFrame() override;

    Vec2 scrolling;  // pictures a second
    Ref<UiImage> rawImage;
};

/// Canvas units between a bubble over the world and a panel that it keeps clear of: closer, it would seem a piece of
/// that panel.
inline constexpr float kBubbleClearance = 32;

/// The name of a screen's row of prompts at its foot.
inline constexpr const char* kFooterName = "Footer";

/// Whether a window of the screen in front, or an ear or tab that stands out of it, meets that part of the screen.
bool WindowInFrontCovers(const Rect& part);

/// Fades its object out while a window of the screen in front would cover part of it, as the clock does for a book
/// as wide as the screen. It needs a `CanvasGroup`.
class GivesWayToWindows : public Component {
public:
    void OnLateFrame() override;

    /// Another part that it goes with, as a purse's change goes with the purse, even where the window misses it, and
    /// whenever that part is faded out.
    Ref<UiRect> alongWith;
    /// A fade to dark that covers that part, such as sleep's, which stands behind this: it goes dark with the part, and
    /// what it shows once all is dark is not shown again.
    Ref<ScreenFade> dark;
};

/// Hangs a column of notices below a part of the HUD, such as the clock's corner. While a window in front would cover
/// it there, or that part is faded out, the notices stand in a row in the screen's bottom left corner instead, below
/// any window and short of the prompts at its foot, and shrink if they leave too little room.
class NoticeColumn : public Component {
public:
    void OnLateFrame() override;

    Ref<UiRect> under;
    Vec2 gap;               ///< canvas units from that part's bottom left corner to the column's top left
    Vec2 room;              ///< canvas units of one notice, so that the first knows where to stand before it shows
    Vec2 cornerMargin{16};  ///< canvas units from the screen's left and bottom edges, in the corner
    /// Parts below its home, such as the touch stick, that the column ends above, shrinking if need be.
    std::vector<Ref<UiRect>> over;
    float overGap = 12;  ///< canvas units kept clear above them
    /// A part hanging under `under`, such as the quest cards, that the column stands beside when it leaves too little
    /// room below.
    Ref<UiRect> beside;
    float besideGap = 16;  ///< canvas units

private:
    void StandAtHome(UiRect& box, Vec2 home, float scale);
    void StandInCorner(UiRect& box, float scale);
    /// Pixels from the screen's left edge that the row in the corner ends short of: the prompts at the foot of the
    /// screen in front, such as a shop's "Buy", or the screen's edge.
    float RightOfRow(Vec2 corner, float scale) const;
    /// Canvas units of the notices from the `from`th on, end to end along a row or a column.
    float Measured(UiStack::Direction along, std::size_t from) const;
    /// Shows the notices from the first `from` on for which `fits` holds, never fewer than the newest, and hides the
    /// older ones; returns that `from`.
    std::size_t ShowNewestThatFit(const std::function<bool(std::size_t from)>& fits);
};

/// Stands a column of hints in a corner, such as the first moments' Move and Jump, in a row along the screen's edge
/// instead while a part above it, such as the quest cards or the notices of new things, reaches down to where the
/// column's top would be.
class StepsAside : public Component {
public:
    void OnLateFrame() override;

    std::vector<Ref<UiRect>> above;
    float gap = 12;  ///< canvas units kept clear between them
};

/// Keeps the notices of a column at the top of the screen, such as the alert line's, narrow enough to stand clear of
/// the parts at either side that reach down beside them, such as the quest cards and the notices of sales. While a
/// window in front, such as a shop's, would cover them there, title and all, they stand at the foot of the screen
/// instead, below the window, and shrink if it leaves too little room.
class NoticesBetween : public Component {
public:
    /// After the notices of new things have been sized for this frame, as they grow when one of them goes.
    static constexpr int kPriority = 1;

    void OnLateFrame() override;

    std::vector<Ref<UiRect>> besides;
    float widest = 960;     ///< canvas units
    float least = 420;      ///< canvas units, for a word or two on a crowded screen
    float gap = 16;         ///< canvas units kept clear at each side
    float belowTop = 0;     ///< canvas units from the screen's top edge to the column's, at home
    float footLift = 12;    ///< canvas units from the screen's bottom edge, below a window
    float noticeHigh = 72;  ///< canvas units of one notice, so that the first knows where to stand before it shows

private:
    /// Pixels from the column's middle to the nearest of those parts.
    float HalfRoom(const UiRect& column) const;
    /// The column's rectangle at the top, in pixels, as last laid out or as one notice.
    Rect HomeRect(const UiRect& column, float scale) const;
    void StandAtHome(UiRect& column);
    void StandAtFoot(UiRect& column, float scale);
    void PlaceAtFoot(UiRect& column, Vec2 foot, float shrink);
    /// The screen rectangles of what stands low on the screen, below `footTop` pixels, that the notices keep clear of.
    std::vector<Rect> PartsAtFoot(float footTop) const;
};

/// Tells when the stick or the keys have moved the selection.
class AnySelect : public Component {
public:
    void OnFrame() override;

    Event<> OnSelectAny;
    Ref<SceneObject> current;
};

/// Names whichever of a row of picture-only buttons the mouse lights or the selection is on, in a tag on that
/// button's lower edge, as a shop's price tag sits on its ware: a picture is never left to be guessed at. Where the tag
/// would cover another button there, it stands within its own, or on its upper edge, or reaches out the other way.
class NameTag : public Component {
public:
    struct Named {
        Ref<Selectable> button;
        std::string field;  ///< of the text tables
    };
    std::vector<Named> buttons;
    /// Drawn over the buttons, and free of any layout; its label names the button.
    Ref<UiRect> tag;
    Ref<LocalizedText> label;

    /// For a button whose picture changes; an empty field leaves it unnamed.
    void Rename(const Selectable& button, std::string field);
    void OnLateFrame() override;

private:
    const Named* Pointed() const;
    /// Where the tag's middle goes, in pixels, beside the button it names.
    Vec2 PlaceBy(const Selectable& button) const;
    /// The right edge of the buttons shown, in pixels.
    float ButtonsRight() const;
};

}  // namespace mirelo
