#pragma once
// The mobile ads SDK as the app-open manager uses it: build a request, load an
// app-open ad for a unit and a screen orientation, subscribe to the ad's
// events, show it. Every callback arrives on the main thread. On these
// machines the SDK is simulated (SimulatedMobileAds); a real one plugs in
// behind the same classes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// The screen orientation passed with a load (the game runs in landscape).
enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

// A default request: no keywords, no extras.
struct AdRequest {};

struct AdError {
  std::string message;
};

// What an impression earned: a currency code and a value in micros.
struct AdValue {
  std::string currencyCode;
  std::int64_t value = 0;
};

// An event an ad raises; handlers are added with +=, and each runs once per raise.
template <class... Args>
class AdEvent {
 public:
  void operator+=(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
  void Raise(Args... args) const {
    // A copy: a handler may let go of the ad that owns this event.
    const auto handlers = handlers_;
    for (const auto& h : handlers) h(args...);
  }
  size_t Count() const { return handlers_.size(); }

 private:
  std::vector<std::function<void(Args...)>> handlers_;
};

class AppOpenAd {
 public:
  virtual ~AppOpenAd() = default;
  AdEvent<> OnAdFullScreenContentClosed;
  AdEvent<const AdError&> OnAdFullScreenContentFailed;
  AdEvent<> OnAdFullScreenContentOpened;
  AdEvent<> OnAdImpressionRecorded;
  AdEvent<const AdValue&> OnAdPaid;
  virtual void Show() = 0;
};

// Load completion: the loaded ad, or an error (then the ad is null).
using AppOpenLoaded = std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error)>;

class MobileAds : public eng::Behaviour {
 public:
  static AdRequest BuildRequest() { return {}; }
  virtual void LoadAppOpenAd(const std::string& unit, ScreenOrientation orientation, const AdRequest& request,
                             AppOpenLoaded done) = 0;
  // The SDK of this run, or null when ads are off.
  static MobileAds* Find();
};

}  // namespace game
