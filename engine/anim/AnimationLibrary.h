#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

// Animator controllers and clips by name, read once from the content
// folder (DIR/anim/<name>.json, DIR/anim/clips/<clip>.json) and shared by
// every animator. A name that fails to load is reported once. Files are
// read through FileReader (packed assets too).
class AnimationLibrary {
public:
    static AnimationLibrary& instance();

    // Where content lives ("content" until set); forgets what was loaded.
    void setContentDir(std::string dir);
    const std::string& contentDir() const { return contentDir_; }

    std::shared_ptr<const AnimatorController> controller(const std::string& name);
    std::shared_ptr<const AnimationClip> clip(const std::string& name);
    // Controllers given as text (tests and tools); false with the problem
    // logged when bad.
    bool addController(const std::string& name, std::string_view json);

    // Loads every controller of DIR/anim, logging each problem; false if
    // any (for the content check). Lists the folder with std::filesystem,
    // so it runs on the desktop.
    bool checkAll();

private:
    std::shared_ptr<const AnimationClip> loadClip(const std::string& name, std::string& error);
    std::shared_ptr<const AnimatorController> parseController(const std::string& name, const nlohmann::json& j,
                                                              const std::string& source);

    std::string contentDir_ = "content";
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
};

}  // namespace engine
