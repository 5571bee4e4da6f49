#pragma once
// Crash reporting: its two switches, kept as state.
namespace app_services {

class CrashReporting {
  public:
    static void SetCollectionEnabled(bool enabled);
    static void SetReportUncaughtExceptionsAsFatal(bool fatal);
    static bool collectionEnabled();
    static bool uncaughtExceptionsAreFatal();
    // The service's own defaults: collection on, uncaught exceptions not fatal.
    static void Reset();
};

}  // namespace app_services
