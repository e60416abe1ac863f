#pragma once
// Ref<T>: a weak handle to a scene object or component. Dereferencing one that
// is unset or destroyed throws MissingObject naming the field it stands for.
// List<T>: an ordered list of refs whose at(i) throws IndexOutOfRange.
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Handle.h"

namespace eng {

template <class T>
class Ref {
 public:
  Ref() = default;
  explicit Ref(const char* label) : label_(label) {}
  Ref(T* p) { Reset(p); }  // NOLINT: implicit from a live pointer is the common case
  Ref(T* p, const char* label) : label_(label) { Reset(p); }
  Ref(const Ref& o) = default;
  // Assigning keeps this field's own label when it has one, so errors name the field.
  Ref& operator=(const Ref& o) {
    handle_ = o.handle_;
    if (!label_ || !*label_) label_ = o.label_;
    return *this;
  }
  Ref& operator=(T* p) {
    Reset(p);
    return *this;
  }

  T* get() const {
    if (!handle_.IsSet()) return nullptr;
    if constexpr (std::is_same_v<SceneObject, std::remove_const_t<T>>) {
      return static_cast<T*>(ResolveObject(handle_));
    } else {
      return static_cast<T*>(ResolveComponent(handle_));
    }
  }
  T& operator*() const { return *Need(); }
  T* operator->() const { return Need(); }
  T* Need() const {
    T* p = get();
    if (!p) throw MissingObject(label_ && *label_ ? label_ : "unnamed reference");
    return p;
  }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return handle_ == o.handle_; }
  bool Is(const T* p) const { return p && get() == p; }
  Handle handle() const { return handle_; }
  const char* label() const { return label_ ? label_ : ""; }
  void SetLabel(const char* label) { label_ = label; }

 private:
  void Reset(T* p) { handle_ = p ? p->handle() : Handle{}; }
  Handle handle_{};
  const char* label_ = nullptr;
};

template <class T>
class List {
 public:
  List() = default;
  explicit List(const char* label) : label_(label) {}

  Ref<T>& at(long i) {
    if (i < 0 || i >= static_cast<long>(items_.size()))
      throw IndexOutOfRange(label_, i, static_cast<long>(items_.size()));
    return items_[static_cast<size_t>(i)];
  }
  const Ref<T>& at(long i) const { return const_cast<List*>(this)->at(i); }
  // Element access that also resolves: throws if the index or the object is missing.
  T* operator[](long i) const { return at(i).Need(); }

  void push_back(Ref<T> r) {
    if (!r.label() || !*r.label()) r.SetLabel(label_);
    items_.push_back(r);
  }
  void Add(T* p) { push_back(Ref<T>(p)); }
  // Removes the first entry that refers to p (List.Remove semantics); false when absent.
  bool Remove(const T* p) {
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].get() == p && p) {
        EraseAt(i);
        return true;
      }
    }
    return false;
  }
  void RemoveAt(long i) {
    at(i);
    EraseAt(static_cast<size_t>(i));
  }
  long Count() const { return static_cast<long>(items_.size()); }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void clear() { items_.clear(); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const char* label() const { return label_; }
  void SetLabel(const char* label) { label_ = label; }

 private:
  // Later entries move down whole, label and all: erase would assign them, and
  // assigning keeps each slot's old label, so errors would name the wrong object.
  void EraseAt(size_t i) {
    static_assert(std::is_trivially_destructible_v<Ref<T>>);
    for (size_t j = i; j + 1 < items_.size(); ++j) std::construct_at(&items_[j], items_[j + 1]);
    items_.pop_back();
  }

  std::vector<Ref<T>> items_;
  const char* label_ = "list";
};

}  // namespace eng
