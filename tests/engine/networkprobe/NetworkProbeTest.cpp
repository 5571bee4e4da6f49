/*
 * Checks how a list of network interfaces is reduced to one kind of link, and that the list read
 * from the running machine is well formed. Small builders make an interface that is usable or
 * lacking in some respect, a table combines them into named cases, and one parameterised test
 * feeds each list to Classify. Only the last test reads the machine, so it asserts nothing about
 * which interfaces exist.
 */
#include "platform/engine/NetworkProbe.h"

#include <gtest/gtest.h>

#include <set>

using engine::NetworkInterface;
using engine::NetworkLink;
using engine::NetworkProbe;

namespace {

// The favourable baseline: set against the other builders, only the loopback flag, third after the
// name, is false. Two Live interfaces differ in name alone, so the name is what makes docker0
// None, enp3s0 LocalNetwork and wwan0 MobileData.
NetworkInterface Live(std::string name) {
    return {std::move(name), true, true, false, true};
}

struct ProbeCase {
    const char* name;
    std::vector<NetworkInterface> interfaces;
    NetworkLink expected;
};

class Classification : public testing::TestWithParam<ProbeCase> {};

TEST_P(Classification, TellsTheWayOutFromTheInterfaces) {
    EXPECT_EQ(NetworkProbe::Classify(GetParam().interfaces), GetParam().expected);
}

NetworkInterface Loopback() {
    return {"lo", true, true, true, true};
}
NetworkInterface NoCarrier(std::string n) {
    return {std::move(n), true, false, false, true};
}
NetworkInterface Down(std::string n) {
    return {std::move(n), false, false, false, true};
}
NetworkInterface SelfAssigned(std::string n) {
    return {std::move(n), true, true, false, false};
}

// wifiBeatsMobile lists the modem first, so taking the first live interface would give MobileData
// and fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, Classification,
    testing::Values(
        ProbeCase{"nothing", {}, NetworkLink::None},
        ProbeCase{"onlyLoopback", {Loopback()}, NetworkLink::None},
        ProbeCase{"cableOut", {Loopback(), NoCarrier("eth0")}, NetworkLink::None},
        ProbeCase{"interfaceDown", {Down("wlan0")}, NetworkLink::None},
        ProbeCase{"linkLocalOnly", {SelfAssigned("enp3s0")}, NetworkLink::None},
        ProbeCase{"containerBridgeOnly",
                  {Loopback(), Live("docker0"), Live("veth12ab")},
                  NetworkLink::None},
        ProbeCase{"ethernet", {Loopback(), Live("enp3s0")}, NetworkLink::LocalNetwork},
        ProbeCase{"wifi", {Live("wlp2s0")}, NetworkLink::LocalNetwork},
        ProbeCase{"mobileModem", {Loopback(), Live("wwan0")}, NetworkLink::MobileData},
        ProbeCase{"phoneRadio", {Live("rmnet_data0")}, NetworkLink::MobileData},
        ProbeCase{"wifiBeatsMobile", {Live("wwp0s20u4"), Live("wlan0")}, NetworkLink::LocalNetwork},
        ProbeCase{
            "mobileWithDeadWifi", {NoCarrier("wlan0"), Live("ppp0")}, NetworkLink::MobileData}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MachineInterfaces, ListsEachInterfaceOnceWithItsLoopbackMarked) {
    auto interfaces = NetworkProbe::MachineInterfaces();
    std::set<std::string> names;
    for (const NetworkInterface& i : interfaces) {
        // The second value from insert is false when the name is already in the set.
        EXPECT_TRUE(names.insert(i.name).second) << i.name << " listed twice";
        if (i.name == "lo") {
            EXPECT_TRUE(i.loopback);
        }
    }
}

}  // namespace
