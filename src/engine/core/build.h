#pragma once

namespace mirelo {

/// A build with assertions, which also offers the developers' aids.
#ifdef NDEBUG
inline constexpr bool kDevelopmentBuild = false;
#else
inline constexpr bool kDevelopmentBuild = true;
#endif

}  // namespace mirelo
