#pragma once

namespace mirelo {

/// The rounded face falls back to the other for letters that it lacks.
enum class Typeface { Rounded, Cjk };

}  // namespace mirelo
