#pragma once
// One owner for every C handle: Owned<CURL, curl_easy_cleanup> frees the
// handle with the library's own function when it goes out of scope, so no
// handle needs a deleter type of its own.
#include <memory>

namespace corvanta {

// Calls `Free` on a handle that is not null (unique_ptr never passes null).
template <auto Free>
struct FreeFn {
  template <class T>
  void operator()(T* handle) const noexcept {
    Free(handle);
  }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeFn<Free>>;

}  // namespace corvanta
