#pragma once

namespace mirelo {

class Runtime;
class Window;

/// Runs logic frames at their fixed rate, with a picture after each batch of them, until the game asks to quit.
void RunLoop(Runtime& runtime, Window& window);

}  // namespace mirelo
