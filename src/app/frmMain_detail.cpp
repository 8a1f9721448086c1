// The main window's side of the mountain detail window.
#include "app/frmMain.h"

#include "core/state.h"

void frmMain::OpenDetailWindow()
{
}

void frmMain::RecordDetailGeometry()
{
}

void frmMain::CloseDetailWindow()
{
}
