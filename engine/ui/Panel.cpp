#include "engine/ui/Panel.h"

namespace engine {
namespace {

const auto reg = Image::imageFields(registerComponent<Panel>("Panel"));

}  // namespace
}  // namespace engine
