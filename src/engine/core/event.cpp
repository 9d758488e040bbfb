#include "engine/core/event.h"

#include <algorithm>

namespace engine {
namespace {

constinit EventBase* newestEvent = nullptr;

}  // namespace

EventBase::EventBase() : _next(std::exchange(newestEvent, this)) {
  if (_next != nullptr) _next->_previous = this;
}

EventBase::~EventBase() {
  (_previous != nullptr ? _previous->_next : newestEvent) = _next;
  if (_next != nullptr) _next->_previous = _previous;
}

void EventBase::RemoveAll(Lifetime owner) {
  if (_handlers) std::erase_if(Edit(), [owner](const auto& handler) { return handler->owner == owner; });
}

size_t EventBase::Count() const {
  if (!_handlers) return 0;
  return std::ranges::count_if(*_handlers, [](const auto& handler) { return handler->owner.IsAlive(); });
}

size_t EventBase::TotalCount() {
  size_t total = 0;
  for (const EventBase* event = newestEvent; event != nullptr; event = event->_next) total += event->Count();
  return total;
}

void EventBase::Append(std::shared_ptr<Handler> handler) {
  Handlers& handlers = Edit();
  // Sweeping just before the list would grow bounds the dead handlers at a constant cost for each addition.
  if (handlers.size() == handlers.capacity()) {
    std::erase_if(handlers, [](const auto& entry) { return !entry->owner.IsAlive(); });
  }
  handlers.push_back(std::move(handler));
}

void EventBase::RemoveLast(Lifetime owner, const MethodId& method) {
  if (!_handlers) return;
  for (auto index = std::ssize(*_handlers) - 1; index >= 0; --index) {
    const Handler& handler = *(*_handlers)[index];
    if (handler.owner != owner || handler.method != method) continue;
    Handlers& handlers = Edit();
    handlers.erase(handlers.begin() + index);
    return;
  }
}

EventBase::Handlers& EventBase::Edit() {
  if (!_handlers) {
    _handlers = std::allocate_shared<Handlers>(RecyclingAllocator<Handlers>());
  } else if (_handlers.use_count() > 1) {
    // The call keeps the old list. The copy goes into the one that an earlier call has let go of, if there is one.
    std::shared_ptr<Handlers> copy = _spare && _spare.use_count() == 1
                                         ? std::exchange(_spare, {})
                                         : std::allocate_shared<Handlers>(RecyclingAllocator<Handlers>());
    copy->assign(_handlers->begin(), _handlers->end());
    _spare = std::exchange(_handlers, std::move(copy));
    return *_handlers;
  }
  // Handlers that were dropped meanwhile go now, rather than with the event.
  if (_spare && _spare.use_count() == 1) _spare->clear();
  return *_handlers;
}

}  // namespace engine
