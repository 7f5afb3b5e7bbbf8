#include <QCoreApplication>

// The database backup program: copies the product database to a dated file and ends.
// Until the copy exists it starts and ends without changing anything.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    return 0;
}
