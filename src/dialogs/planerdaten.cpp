// The plan data dialog ("dialog_17"): the figures of the plan, shown only.
#include "dialogs/planerdaten.h"

#include "dialogs/readdialog.h"
#include "plan/plandaten.h"
#include "plan/planer.h"

namespace {

class diaplanerdaten : public platform::DialogProcedure {
public:
    explicit diaplanerdaten(const Planer& p) : p_(p) {}

    // The figures stand in the static texts 2520 on, in their order.
    void init(platform::Dialog& d) override {
        int id = 2520;
        for (const Planangabe& g : planerdaten(p_)) d.setText(id++, g.wert);
    }

    void command(platform::Dialog& d, int id, platform::Notify) override {
        if (id == 3) d.end(1);
    }

private:
    const Planer& p_;
};

}  // namespace

int ReadDiaplanerdaten(const Planer& plan, platform::WindowId haupt) {
    diaplanerdaten procedure(plan);
    return ReadDialog(haupt, "dialog_17", procedure);
}
