# Fills the folder "data" beside the programs: a copy of data/, the fonts, and what the bake tool makes.

set(data_folder ${PROJECT_BINARY_DIR}/data)
set(data_outputs)

macro(kavo_copy_data source name)
    add_custom_command(OUTPUT ${data_folder}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${data_folder}/${name}
        DEPENDS ${source}
        COMMENT "Copying ${name}")
    list(APPEND data_outputs ${data_folder}/${name})
endmacro()

file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/data ${PROJECT_SOURCE_DIR}/data/*)
foreach(name ${names})
    kavo_copy_data(${PROJECT_SOURCE_DIR}/data/${name} ${name})
endforeach()

foreach(font Inter-Regular.otf Inter-SemiBold.otf Inter-ExtraBold.otf MaterialIcons-Regular.ttf)
    find_file(FONT_${font} ${font} REQUIRED
        PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES opentype/inter inter truetype/material-design-icons-iconfont TTF OTF)
    kavo_copy_data(${FONT_${font}} fonts/${font})
endforeach()

add_executable(kavo_bake app/bake.cpp)
target_link_libraries(kavo_bake PRIVATE kavo_content)

# Runs `kavo_bake <job>`, which writes data/baked/<job>/. The job depends on the files under the given folders of src/
# and not on the tool, which is linked anew after nearly every edit.
macro(kavo_bake job)
    set(patterns ${ARGN})
    list(TRANSFORM patterns APPEND "/*")
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${patterns})
    add_custom_command(OUTPUT ${job}_baked
        COMMAND kavo_bake ${job}
        COMMAND ${CMAKE_COMMAND} -E touch ${job}_baked
        DEPENDS ${inputs}
        COMMENT "Baking ${job}")
    list(APPEND data_outputs ${job}_baked)
endmacro()

kavo_bake(atlas content/art/atlas content/art/kit)
kavo_bake(city content/city content/art/atlas content/art/kit content/art/props engine/navigation)
kavo_bake(quests content/quests content/city game/world/quests)
kavo_bake(sound content/sound engine/audio)
kavo_bake(title content/screens content/art/kit)
kavo_bake(traffic content/traffic content/city game/vehicles_traffic/roads game/vehicles_traffic/lights)

add_custom_target(kavo_data DEPENDS ${data_outputs})
