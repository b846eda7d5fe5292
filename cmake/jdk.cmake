# Finds the JNI headers, in the JDK that `javac` belongs to. Playing needs no JDK; testing does.
find_program(JAVAC javac)
if(JAVAC AND NOT JAVA_HOME)
    file(REAL_PATH ${JAVAC} javac_file)
    cmake_path(GET javac_file PARENT_PATH jdk_programs)
    cmake_path(GET jdk_programs PARENT_PATH JAVA_HOME)
endif()

if(VELMORANTH_TESTS)
    find_package(JNI REQUIRED COMPONENTS JVM)
else()
    find_package(JNI QUIET COMPONENTS JVM)
endif()
