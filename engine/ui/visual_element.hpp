#pragma once
// Retained-mode interface elements: a tree of elements with a display style, labels and foldouts.
// They are plain objects owned by their parent element (tools and debug panels build them in code).
#include <memory>
#include <string>
#include <vector>

enum class DisplayStyle { Flex, None };

/// A retained-mode interface element: a tree of elements with a display style, owned by its parent.
class VisualElement {
  public:
    /// How an element shows: displayed or hidden.
    struct Style {
        DisplayStyle display = DisplayStyle::Flex;
    };
    virtual ~VisualElement() = default;

    std::string name;
    Style style;

    /// Adds `child` at the end and returns it; the element owns it.
    template <typename T>
    T& Add(std::unique_ptr<T> child) {
        T& ref = *child;
        child->parent_ = this;
        children_.push_back(std::move(child));
        return ref;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<VisualElement>>& Children() const { return children_; }
    [[nodiscard]] VisualElement* Parent() const { return parent_; }
    /// Shown, and every parent shown too.
    [[nodiscard]] bool IsDisplayed() const {
        for (const VisualElement* e = this; e; e = e->parent_)
            if (e->style.display == DisplayStyle::None) return false;
        return true;
    }

  private:
    std::vector<std::unique_ptr<VisualElement>> children_;
    VisualElement* parent_ = nullptr;
};

/// A line of text.
class Label : public VisualElement {
  public:
    Label() = default;
    explicit Label(std::string t) : text(std::move(t)) {}
    std::string text;
};

/// A collapsible section: its toggle input (the clickable header) and its content.
class Foldout : public VisualElement {
  public:
    Foldout() {
        auto toggle = std::make_unique<VisualElement>();
        toggle->name = "toggle-input";
        toggleInput_ = &Add(std::move(toggle));
        auto content = std::make_unique<VisualElement>();
        content->name = "content";
        content_ = &Add(std::move(content));
    }
    /// Open (true) shows the content; closed hides it.
    [[nodiscard]] bool Value() const { return value_; }
    void SetValue(bool open) {
        value_ = open;
        content_->style.display = open ? DisplayStyle::Flex : DisplayStyle::None;
    }
    [[nodiscard]] VisualElement& ToggleInput() const { return *toggleInput_; }
    [[nodiscard]] VisualElement& Content() const { return *content_; }

  private:
    VisualElement* toggleInput_;
    VisualElement* content_;
    bool value_ = true;
};
