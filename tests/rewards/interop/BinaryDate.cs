// Prints the runtime's 64-bit binary encoding of a local date and time given as
// "YEAR MONTH DAY HOUR MINUTE SECOND", in the zone of the TZ variable.
using System;

public static class BinaryDate {
    public static int Main(string[] args) {
        if (args.Length != 6) {
            Console.Error.WriteLine("usage: BinaryDate.exe YEAR MONTH DAY HOUR MINUTE SECOND");
            return 2;
        }
        var n = Array.ConvertAll(args, int.Parse);
        var local = new DateTime(n[0], n[1], n[2], n[3], n[4], n[5], DateTimeKind.Local);
        Console.WriteLine(local.ToBinary());
        return 0;
    }
}
