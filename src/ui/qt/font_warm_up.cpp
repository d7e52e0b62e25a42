#include "font_warm_up.h"

#if KESTRUNE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace kestrune::qt {

FontConfigWarmUp::FontConfigWarmUp() {
#if KESTRUNE_HAVE_FONTCONFIG
  // Loading it twice at once is safe in fontconfig, merely wasteful.
  loader_ = std::thread([] { FcInit(); });
#endif
}

void FontConfigWarmUp::Wait() {
  if (loader_.joinable()) loader_.join();
}

}  // namespace kestrune::qt
