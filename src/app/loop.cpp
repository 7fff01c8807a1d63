/*
 * Exchanges with the window before each logic frame, and presents only when a picture was drawn.
 */
#include "app/loop.h"

#include "engine/render/graphics.h"
#include "engine/scene/runtime.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/window.h"

namespace mirelo {

void RunLoop(Runtime& runtime, Window& window) {
    FramePacer pacer;
    // Checked between batches, so a quit asked for mid-batch still lets the remaining frames run.
    while (!runtime.QuitRequested()) {
        for (int frames = pacer.AwaitFrames(); frames > 0; --frames) {
            window.Exchange();
            runtime.RunFrame();
        }
        if (Use<Graphics>().DrawPicture()) window.Present();
    }
}

}  // namespace mirelo
