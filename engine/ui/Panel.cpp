/*
 * Registers Panel with the fields Image registers, adding none.
 */
#include "engine/ui/Panel.h"

namespace engine {
namespace {

const auto panelRegistration = Image::imageFields(registerComponent<Panel>("Panel"));

}  // namespace
}  // namespace engine
