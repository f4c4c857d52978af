# The files of the page that ./compare --html writes, relative to this
# folder; read by problems/CMakeLists.txt (what the tools depend on) and by
# embed.cmake (what goes into the tools).
#
# The libraries in the order they must load: each one's UMD build adds its
# functions to the global d3 object, after the modules it uses.
set(COMPARE_PAGE_TEMPLATE page.html)
set(COMPARE_PAGE_STYLE page.css)
set(COMPARE_PAGE_SCRIPTS model.js page.js)
set(COMPARE_PAGE_LIBRARIES
    d3-color d3-dispatch d3-ease d3-interpolate d3-selection d3-timer d3-transition d3-drag
    d3-zoom d3-hierarchy d3-array d3-format d3-time d3-time-format d3-scale d3-path d3-shape
    d3-axis)
