#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "app_shell/navigation/content_base.h"
#include "foundation/core/serializable_dictionary.h"

namespace app_shell {

/// Owns one layer of screens, of which at most one is open. Each of its events carries the content type.
class ContentManagerBase : public Component {
 public:
  using ContentDefinitionDictionary = foundation::SerializableDictionary<std::string, Ref<ContentBase>>;
  using UiVariationsDictionary = foundation::SerializableDictionary<std::string, ContentDefinitionDictionary>;

  /// The only variation in use.
  static constexpr std::string_view kDefaultVariation = "Default";

  const ContentDefinitionDictionary& Definitions() const { return _variations[kDefaultVariation]; }
  /// A content type that is defined already is refused with an error.
  void AddDefinition(std::string_view contentType, Ref<ContentBase> content,
                     std::string_view variation = kDefaultVariation);

  /// The view of exactly that class, among those defined when the manager started. Throws if there is none.
  template <class T>
  Ref<T> GetDefinition() const {
    return ViewOf<T>(_typeDictionary[std::type_index(typeid(T))]);
  }

  /// Both are empty while the layer is.
  Ref<ContentBase> ActiveView() const { return _activeView; }
  const std::shared_ptr<ContentParams>& ActiveParams() const { return _activeParams; }
  bool CompareActiveContentType(std::string_view contentType) const;

  /// Before the view becomes the active one.
  Event<std::string_view>& Opening() { return _opening; }
  Event<std::string_view>& ActiveViewChanged() { return _activeViewChanged; }
  /// After the view's opening animation.
  Event<std::string_view>& Opened() { return _opened; }
  Event<std::string_view>& Closing() { return _closing; }
  /// The layer is empty by then.
  Event<std::string_view>& Closed() { return _closed; }

  /// Here it only raises `Closing`; each manager goes on to close its view.
  virtual void Close();
  /// Calls back the length of a physics step after the view has closed, or at once if none is open.
  void CloseAndDo(Action onClosed);

  /// Passes new params to the open view, if they are of its content type.
  void UpdateContent(std::string_view contentType);
  void UpdateContent(const std::shared_ptr<ContentParams>& contentToBeUpdated);

 protected:
  ContentManagerBase() = default;

  void Start() override;

  /// Makes the params' view the active one without showing it, whatever was active. Empty if it cannot.
  Ref<ContentBase> Initialize(const std::shared_ptr<ContentParams>& contentParams);
  virtual void ContentOpened();
  virtual void ContentClosed(bool isSuccess);

  /// Throws `std::out_of_range` for an undefined type, and `std::bad_cast` for a view of another kind.
  template <class T>
  Ref<T> ViewOf(std::string_view contentType) const {
    return dynamic_cast<T&>(*Definitions()[contentType]);
  }

 private:
  void OnPreviousContentClosed();

  UiVariationsDictionary _variations{{std::string(kDefaultVariation), {}}};
  foundation::SerializableDictionary<std::type_index, std::string> _typeDictionary;
  std::shared_ptr<ContentParams> _activeParams;
  Ref<ContentBase> _activeView;
  /// Owns the subscriptions to the active view.
  Scope _listening;
  Event<std::string_view> _opening;
  Event<std::string_view> _opened;
  Event<std::string_view> _closing;
  Event<std::string_view> _closed;
  Event<std::string_view> _activeViewChanged;
  Action _doAfterCloseAction;
};

}  // namespace app_shell
