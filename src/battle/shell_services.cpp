/*
 * Holds the one installed implementation of the shell's services in shared class state, through
 * which battle code reaches it.
 */
#include "battle/shell_services.h"

#include "engine/core/class_state.h"

namespace battle {
namespace {

struct State {
  Ref<ShellServices> services;
};

}  // namespace

ShellServices& Shell() { return *ClassState<State>().services; }

void InstallShellServices(Ref<ShellServices> services) { ClassState<State>().services = services; }

}  // namespace battle
