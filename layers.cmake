# The layers of the tree and which of them each may use. Every layer is an interface target,
# layer_<name>, whose include root holds its own headers only; a target that links its layer sees
# the headers of that layer and of the layers it may use (and theirs), nothing else. Tests and
# benchmarks (USES *) see the whole tree. The include check reads this table and holds every
# #include of the tree to the layers named here: a file belongs to the layer of its longest
# listed folder or file.
#
#            layer           folders and files                       may use
morvex_layer(formats         pm/formats)
morvex_layer(window_classes  pm/formats/window_classes.h)
morvex_layer(key_codes       platform/key_codes.h)
morvex_layer(platform        platform                                USES key_codes window_classes)
morvex_layer(display         pm/display                              USES formats key_codes)
morvex_layer(display_memory  pm/display/memory                       USES display)
morvex_layer(terminal        pm/display/terminal                     USES display formats key_codes)
morvex_layer(desktop         pm/display/desktop                      USES display formats key_codes)
morvex_layer(core            pm/core                                 USES platform display formats)
morvex_layer(base            pm/base                                 USES platform formats)
morvex_layer(gpi             pm/gpi                                  USES platform core formats)
morvex_layer(menu            pm/menu                                 USES platform core formats)
morvex_layer(controls        pm/controls                             USES platform core gpi formats)
morvex_layer(mle             pm/mle                                  USES platform core display gpi controls formats)
morvex_layer(frame           pm/frame                                USES platform core gpi menu)
morvex_layer(dialog          pm/dialog                               USES platform core controls frame formats window_classes)
morvex_layer(filedlg         pm/filedlg                              USES platform core base controls dialog)
morvex_layer(helpmgr         pm/helpmgr                              USES platform core controls formats)
morvex_layer(system          pm/system                               USES core display controls dialog frame menu mle)
morvex_layer(resources       resources)
morvex_layer(application     app document search keyboard help       USES platform resources)
morvex_layer(command_line    app/command_line.h app/command_line.cpp USES application platform resources)
morvex_layer(executable      app/main.cpp                            USES command_line resources system display terminal)
morvex_layer(window_executable app/window_main.cpp                   USES command_line resources system display desktop)
morvex_layer(tools_common    tools/common                            USES formats)
morvex_layer(rc              tools/rc                                USES tools_common formats window_classes)
morvex_layer(hlpc            tools/hlpc                              USES tools_common formats)
morvex_layer(fontc           tools/fontc                             USES tools_common formats display desktop)
morvex_layer(sample_document tools/sample_document                   USES tools_common formats)
morvex_layer(cp850_literals  tools/cp850_literals                    USES tools_common formats)
morvex_layer(include_check   tools/include_check)
morvex_layer(tests           tests                                   USES *)
morvex_layer(benchmarks      bench                                   USES *)
morvex_layer(fuzz            fuzz                                    USES *)
