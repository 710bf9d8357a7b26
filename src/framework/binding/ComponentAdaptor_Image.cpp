/*
 * Adds the image properties, telling the accepted value types apart by trying one cast after
 * another.
 */
#include "framework/binding/ComponentAdaptor_Image.h"

#include <memory>
#include <string>

#include "framework/assets/ResManager.h"
#include "platform/ui/Image.h"

namespace game {

void ComponentAdaptor_Image::Init() {
    // The base setters go in first; a later Set of the same name would replace one.
    ComponentAdaptor::Init();
    Set<platform::Image>("overrideSprite", [](platform::Image& image, const std::any& value) {
        if (auto* sprite = std::any_cast<std::shared_ptr<platform::Sprite>>(&value))
            image.sprite = *sprite;
        else if (auto* path = std::any_cast<std::string>(&value))
            image.sprite = ResManager::Instance().GetSprite(*path, nullptr);
    });
    Set<platform::Image>("color", [](platform::Image& image, const std::any& value) {
        if (auto* color = std::any_cast<platform::Color>(&value)) image.color = *color;
    });
}

}  // namespace game
