/*
 * Gives the error for painting outside a picture its message.
 */
#include "core/image.h"

namespace kestrune {

// The literal outlives the exception, so the pointer stays valid.
const char* OutsidePictureError::what() const noexcept {
  return "Could not paint a pixel outside the picture";
}

}  // namespace kestrune
