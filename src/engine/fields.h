#pragma once

#include <memory>
#include <utility>

namespace thistlewick {

// At most one value of each type, made when first asked for and copied with the whole.
// A reference to one stays good while others are added.
class Fields {
 public:
  Fields() = default;
  Fields(const Fields& other) : first_(other.first_ ? other.first_->clone() : nullptr) {}
  Fields(Fields&&) noexcept = default;
  Fields& operator=(const Fields& other) { return *this = Fields(other); }
  Fields& operator=(Fields&&) noexcept = default;
  ~Fields() = default;

  template <class T>
  T* find() const {
    for (Node* node = first_.get(); node != nullptr; node = node->next.get()) {
      if (node->type == &Holder<T>::kTag) return &static_cast<Holder<T>*>(node)->value;
    }
    return nullptr;
  }

  template <class T>
  T& get() {
    if (T* found = find<T>()) return *found;
    auto holder = std::make_unique<Holder<T>>(T{}, std::move(first_));
    T& value = holder->value;
    first_ = std::move(holder);
    return value;
  }

 private:
  struct Node {
    Node(const void* tag, std::unique_ptr<Node> rest) : type(tag), next(std::move(rest)) {}
    virtual ~Node() = default;
    virtual std::unique_ptr<Node> clone() const = 0;

    const void* type;
    std::unique_ptr<Node> next;
  };

  template <class T>
  struct Holder final : Node {
    static constexpr char kTag = 0;  // its address tells the types apart

    Holder(T initial, std::unique_ptr<Node> rest) : Node(&kTag, std::move(rest)), value(std::move(initial)) {}
    std::unique_ptr<Node> clone() const override {
      return std::make_unique<Holder>(value, next ? next->clone() : nullptr);
    }

    T value;
  };

  std::unique_ptr<Node> first_;
};

}  // namespace thistlewick
