// Every program of both families, by name.
#pragma once

#include <string_view>
#include <vector>

#include "modelfile/layouts.h"
#include "platform/hardware.h"

namespace crt {

// The name alone is enough for the references below, so users of the catalog need not include the
// chassis definition.
struct IicChassis;

struct Program {
    std::string_view name;
    // A plain function pointer holds no state; what a program needs from its caller comes in
    // through hardware.
    void (*run)(const Hardware& hardware);
    // Null in the comalign entries, so test it before use.
    const Layout* layout = nullptr;            // of the model record, in the IIC family
    // A function rather than a reference, so the chassis is fetched only on request. It is null in
    // the comalign entries and must not be called there.
    const IicChassis& (*chassis)() = nullptr;  // for calling a routine that no menu reaches
};

const std::vector<Program>& all_programs();

// Nothing when no program has the name.
const Program* find_program(std::string_view name);

namespace programs {
// Declared here so that the table can take their addresses. A new program also needs its entry in
// all_programs, or find_program will not know it.
void iicalign_a(const Hardware& hardware);
void iicalign_b(const Hardware& hardware);
void iicalign_c(const Hardware& hardware);
void iicalign_d(const Hardware& hardware);
void iicalign_e(const Hardware& hardware);
void iicalign_f(const Hardware& hardware);
void iicalign_g(const Hardware& hardware);
void iicalign_h(const Hardware& hardware);
void iicalign_i(const Hardware& hardware);
void iicalign_j(const Hardware& hardware);
void iicalign_k(const Hardware& hardware);
void iicalign_l(const Hardware& hardware);
const IicChassis& iicalign_a_chassis();
const IicChassis& iicalign_b_chassis();
const IicChassis& iicalign_c_chassis();
const IicChassis& iicalign_d_chassis();
const IicChassis& iicalign_e_chassis();
const IicChassis& iicalign_f_chassis();
const IicChassis& iicalign_g_chassis();
const IicChassis& iicalign_h_chassis();
const IicChassis& iicalign_i_chassis();
const IicChassis& iicalign_j_chassis();
const IicChassis& iicalign_k_chassis();
const IicChassis& iicalign_l_chassis();
// No chassis functions go with these; their table entries end after run.
void comalign_a(const Hardware& hardware);
void comalign_b(const Hardware& hardware);
void comalign_c(const Hardware& hardware);
void comalign_d(const Hardware& hardware);
void comalign_e(const Hardware& hardware);
void comalign_f(const Hardware& hardware);
void comalign_g(const Hardware& hardware);
void comalign_h(const Hardware& hardware);
}  // namespace programs

}  // namespace crt
