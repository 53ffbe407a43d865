# A unity build compiles each target's sources merged in batches: the headers every source
# includes (the standard library, JSON, GoogleTest, the Lua binder) are read once a batch
# instead of once a source, which is most of a cold build's time. It is for builds that start
# from nothing and are thrown away (tools/run-tests under CI turns it on); a developer's tree
# keeps one object per source, so that a change recompiles only what it touches.
option(ORVESSA_UNITY_BUILD "Compile each target's sources merged in batches" OFF)
set(ORVESSA_UNITY_BATCH_SIZE 16 CACHE STRING "Sources a unity batch merges")
if(ORVESSA_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${ORVESSA_UNITY_BATCH_SIZE})
endif()

# Sources compiled on their own even in a unity build. Each defines a file-local name (in an
# unnamed namespace, or static) that another source of its target defines too, for its own
# use: the current instance of a singleton (g_current), a State() of the file's settings, a
# constant such as kByteOrderMark, a test's helper or fixture. In one batch those are one
# translation unit and the two definitions clash. They are named by file name, not path, so
# that they stay excluded when their folder changes (a file is named after the class it holds).
set(orvessa_unity_excluded
  AbstractResourceLoader.cpp
  AppDefineTest.cpp
  AppVersionDataTest.cpp
  AssetBundleDict.cpp
  AssetBundleDictTest.cpp
  AsyncOperation.cpp
  BundleZipArchiveTest.cpp
  CameraList.cpp
  CFiber.cpp
  ClassObjectPoolTest.cpp
  DateExTest.cpp
  DownLoadHelperResetEnv.cpp
  DownLoadHelperVersionsTest.cpp
  EventSystem.cpp
  ExtensionSizeTest.cpp
  ExtensionTest.cpp
  GenericPoolTest.cpp
  GooglePlayObbDownloaderTest.cpp
  Helper_lua.cpp
  HelperConfigWorldKeys.cpp
  HelperException.cpp
  HelperFilesTest.cpp
  HelperLogDefine.cpp
  HelperZipTest.cpp
  InputDriver.cpp
  KAsyncBehaviour.cpp
  KAsyncBehaviourTest.cpp
  KEGUIToolsTweensTest.cpp
  KFileCacheListTest.cpp
  KPrefsTest.cpp
  KToolTest.cpp
  KWWWLoader.cpp
  LargeTask.cpp
  LayerUtilTest.cpp
  LoaderDiagnosticsTest.cpp
  Loading.cpp
  LogFileRotationTest.cpp
  LuaBehaviourTest.cpp
  LzmaHelperTest.cpp
  NetworkHttp.cpp
  NetworkInterfaces.cpp
  NewListTest.cpp
  ObbDownloadHelper.cpp
  ObbDownloadHelperTest.cpp
  ObjectPoolTest.cpp
  Player.cpp
  PoolsScriptTest.cpp
  PrefabPoolScriptTest.cpp
  PrefabPoolTest.cpp
  PrefesDataStoreTest.cpp
  QualityManagerTest.cpp
  RequestTest.cpp
  ResourceMgrFixture.cpp
  ResourceMgrInstantiateTest.cpp
  ResourceMgrQueues.cpp
  ResourcesScriptBindingsTest.cpp
  RoutineSchedulerTest.cpp
  RoutineTest.cpp
  SampleInitScriptTest.cpp
  Screen.cpp
  ScriptEventsTest.cpp
  ScriptTest.cpp
  SeedRandomTest.cpp
  ServerProgramTest.cpp
  SettingHelperTest.cpp
  SettingsFilesTest.cpp
  StoredPreferences.cpp
  SystemInfo.cpp
  TextFormat.cpp
  TweenTypesScriptTest.cpp
  TypedLoadersTest.cpp
  UnpackTask_lua.cpp
  UriDataStringTest.cpp
  WindowInteractHelper.cpp
  WindowLayerGroupTest.cpp
  WindowLuaBridge.cpp
  WorldConfig.cpp)

# GCC warns (maybe-uninitialized, an error here) about an optional it cannot follow when the
# binding below is inlined beside the sources of its batch; alone it compiles clean.
list(APPEND orvessa_unity_excluded SceneObjectDragger_lua.cpp)

# Marks the excluded sources of every target below dir.
function(orvessa_unity_exclude dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
      get_filename_component(name "${source}" NAME)
      if(name IN_LIST orvessa_unity_excluded)
        set_source_files_properties(${source} TARGET_DIRECTORY ${target}
          PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    orvessa_unity_exclude(${subdir})
  endforeach()
endfunction()
