#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app_shell/navigation/content_params.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace app_shell {

/// Base of every screen. A view stays in the scene, inactive, until its manager opens it, so it wakes inside its
/// first opening; the same view serves every opening of its content type.
class ContentBase : public Component {
 public:
  const std::string& ContentType() const { return _contentType; }
  void SetContentType(std::string_view contentType) { _contentType = contentType; }

  /// Of the current or last opening; null before the first.
  const std::shared_ptr<ContentParams>& Params() const { return _params; }

  /// The result that `OnClosed` passes on.
  bool IsSuccess() const { return _isSuccess; }
  void SetSuccess(bool isSuccess) { _isSuccess = isSuccess; }

  Event<>& Opening() { return _opening; }
  Event<>& Opened() { return _opened; }
  /// Until a view raises it, its layer stays occupied.
  Event<bool>& Closed() { return _closed; }

  /// Takes new params while it is open.
  virtual void UpdateContent(const std::shared_ptr<ContentParams>& contentParams) { Initialize(contentParams); }
  bool UpdateView(const std::shared_ptr<ContentParams>& contentParams);

  /// Hides the view and cleans up, but does not report it: that is `OnClosed`.
  virtual void Close();

  void OnOpening() { _opening.Invoke(); }
  virtual void OnOpened();
  virtual void OnClosed();

  void CleanCloseCallback() { _closeCallback = {}; }

 protected:
  ContentBase() = default;

  /// `Initialize`, then `InternalActivateContent`.
  void Open(const std::shared_ptr<ContentParams>& contentParams);
  void Initialize(const std::shared_ptr<ContentParams>& contentParams);
  /// Shows the view and raises `Opening`.
  void InternalActivateContent();

 private:
  std::string _contentType;
  Callback<bool> _closeCallback;
  Action _openCallback;
  std::shared_ptr<ContentParams> _params;
  Event<> _opened;
  Event<bool> _closed;
  Event<> _opening;
  bool _isSuccess = false;
};

}  // namespace app_shell
