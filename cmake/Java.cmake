# The JDK (openjdk-17-jdk-headless in the package list): jni.h for the publisher's JNI bridge,
# javac for our Java proxy classes and the Java test double of the publisher SDK, and libjvm
# for running the game against that double on the desktop.
#   HH_JNI_INCLUDE_DIRS   jni.h and jni_md.h (empty when not found)
#   HH_HAVE_JAVAC         javac and jar found
if(ANDROID OR CMAKE_CROSSCOMPILING)
  # Android: the NDK's sysroot has jni.h. Other cross builds: the host's JVM cannot run there.
  set(HH_JNI_INCLUDE_DIRS "")
  set(HH_HAVE_JAVAC OFF)
  return()
endif()
find_package(Java QUIET COMPONENTS Development)
# FindJNI looks under JAVA_HOME; without one, use the JDK that the javac on the PATH belongs to.
if(NOT DEFINED ENV{JAVA_HOME} AND Java_JAVAC_EXECUTABLE)
  get_filename_component(hh_javac ${Java_JAVAC_EXECUTABLE} REALPATH)
  get_filename_component(hh_java_home ${hh_javac} DIRECTORY)
  get_filename_component(hh_java_home ${hh_java_home} DIRECTORY)
  set(ENV{JAVA_HOME} ${hh_java_home})
endif()
find_package(JNI QUIET)
if(JAVA_INCLUDE_PATH AND JAVA_INCLUDE_PATH2)
  set(HH_JNI_INCLUDE_DIRS ${JAVA_INCLUDE_PATH} ${JAVA_INCLUDE_PATH2})
else()
  set(HH_JNI_INCLUDE_DIRS "")
  message(WARNING "jni.h not found: the JNI bridge and its tests are left out (install openjdk-17-jdk-headless)")
endif()
if(Java_JAVAC_EXECUTABLE AND Java_JAR_EXECUTABLE)
  set(HH_HAVE_JAVAC ON)
  include(UseJava)
else()
  set(HH_HAVE_JAVAC OFF)
endif()
