#include <QApplication>

// The database update program. It carries the user's own records into a newly delivered
// product database; until that transfer exists it starts and ends without changing anything.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    return 0;
}
