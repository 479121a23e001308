#include "platform/core/ClassRegistry.h"

#include <stdexcept>

namespace ringroad {

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
  for (const FieldInfo& field : fields) {
    if (field.name == fieldName) return &field;
  }
  return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(std::string_view methodName) const {
  for (const MethodInfo& method : methods) {
    if (method.name == methodName) return &method;
  }
  return nullptr;
}

ClassRegistry& ClassRegistry::Instance() {
  static ClassRegistry registry;
  return registry;
}

void ClassRegistry::RegisterStatic(std::string name,
                                   const std::function<void(ClassBuilder<void>&)>& reflect) {
  if (byName_.contains(name)) return;
  auto info = std::make_unique<ClassInfo>();
  info->name = name;
  ClassBuilder<void> builder(*info);
  reflect(builder);
  byName_.emplace(std::move(name), std::move(info));
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

ClassInfo& ClassRegistry::Insert(std::string name, std::type_index type) {
  if (byName_.contains(name)) throw std::logic_error("two classes are registered as " + name);
  auto info = std::make_unique<ClassInfo>();
  info->name = name;
  ClassInfo& entry = *info;
  byName_.emplace(std::move(name), std::move(info));
  byType_.emplace(type, &entry);
  return entry;
}

}  // namespace ringroad
