// One JVM for the whole test process, started before the first test, with our proxy classes and
// the publisher's test double on its class path.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/java/JavaVirtualMachine.h"

namespace hh::test {
namespace {

class JvmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        JavaVirtualMachine::Options options;
        const char* path = std::getenv("HH_JVM_CLASSPATH");
        options.classPath = path != nullptr ? path : HH_TEST_JVM_CLASSPATH;
        options.extra = {"-Xmx64m", "-XX:+UseSerialGC", "-Xcheck:jni"};
        std::string error;
        ASSERT_TRUE(JavaVirtualMachine::Start(options, error)) << error;
    }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

}  // namespace
}  // namespace hh::test
