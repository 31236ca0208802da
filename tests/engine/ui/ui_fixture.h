/*
 * Sets up an application, a UI system and a canvas for each test, and lets the test act as the
 * user by feeding input events and running frames. Tests hang widgets under canvasObject with
 * helpers that build on one another, so a made button is one object carrying a UIRect, an Image
 * and a Button. Its clicks end up in the shared Counter, which the test reads afterwards. The
 * pointer helpers run a frame after each event, but Push runs none, so a test that calls Push
 * directly must call Frame itself.
 */
#pragma once
// A UI with drawing off, one canvas at the reference size, and helpers to build and poke widgets.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/render/batch_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace engine::testing {

/// A one-pixel white sprite with no renderer, for tests that need a sprite to tell apart from none.
inline Sprite PlainSprite() {
    static constexpr unsigned char kPng[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00,
        0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0x0f, 0x04, 0x00, 0x09, 0xfb, 0x03,
        0xfd, 0xfb, 0x5e, 0x6b, 0x2b, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    std::string error;
    Sprite sprite;
    sprite.texture = Texture::FromPng(nullptr, std::as_bytes(std::span(kPng)), "plain", false, error);
    sprite.rect = {0, 0, 1, 1};
    return sprite;
}

/// Counts what event handlers receive.
class Counter : public Component {
public:
    int hits = 0;
    std::vector<double> values;
    void Hit() { ++hits; }
    // Stored as numbers in the same list as the other value handlers, so a toggle that goes on and
    // then off reads {1, 0}.
    void Bool(bool v) { values.push_back(v ? 1 : 0); }
    void Float(float v) { values.push_back(v); }
    void Int(int v) { values.push_back(v); }
    void Double(double v) { values.push_back(v); }
    void Text(const std::string& text) { texts.push_back(text); }
    std::vector<std::string> texts;
};

class UIFixture : public ::testing::Test {
protected:
    // Members are built from here down and destroyed in reverse. The UI system is built from app
    // and renderer, and the canvas and counter are references to components on objects app
    // created, so app has to stay first.
    Application app;
    BatchRenderer renderer{nullptr};
    UISystem ui{app, renderer};
    GameObject& canvasObject = app.CreateObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    Counter& counter = app.CreateObject("Counter").AddComponent<Counter>();

    /// A child whose bottom-left corner is `min` inside its parent, `size` big.
    UIRect& Box(GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
        UIRect& rect = parent.CreateChild(name).AddComponent<UIRect>();
        // Anchor and pivot are both the bottom-left corner, so positions simply add up: min {350,
        // 250} in a parent at {100, 100} lands at {450, 350}.
        rect.Place({0, 0}, {0, 0}, min, size);
        return rect;
    }
    Image& Panel(GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
        return Box(parent, name, min, size).Owner().AddComponent<Image>();
    }
    Button& MakeButton(GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
        Image& image = Panel(parent, name, min, size);
        Button& button = image.Owner().AddComponent<Button>();
        button.onClick.Add(&counter, &Counter::Hit);
        return button;
    }

    void Frame(double seconds = 1.0 / 60) { app.Frame(seconds); }
    void Push(InputEvent event) { ui.GetInput().Push(std::move(event)); }
    void Down(glm::vec2 p) {
        Push(InputEvent::Down(p));
        Frame();
    }
    void Move(glm::vec2 p) {
        Push(InputEvent::Move(p));
        Frame();
    }
    void Up(glm::vec2 p) {
        Push(InputEvent::Up(p));
        Frame();
    }
    // Press and release fall in two separate frames, so what the press changed is already in place
    // when the release arrives.
    void Tap(glm::vec2 p) {
        Down(p);
        Up(p);
    }
};

}  // namespace engine::testing
