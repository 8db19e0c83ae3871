/*
 * Binds the shared table screens to this chassis: 26 items in one, wrapping edges in the other.
 */
#include "variants/iicalign-cd/chassis.h"

#include "screens/model_tables.h"

namespace crt::iicalign_cd {

void adj_info(IicStation& station) {
    iic::adj_info(station, iic::adjustment_table_26(), kEditable);
}

void kx4_2ab_info(IicStation& station) {
    iic::kx4_2ab_info(station, Edge::Wrap, kEditable);
}

}  // namespace crt::iicalign_cd
