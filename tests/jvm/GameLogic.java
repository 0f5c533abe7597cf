package com.pelk.tarno;

/** The Java side as far as the test needs it: it notes each call, and lacks "Exit". */
public class GameLogic {
    static String heard = "";

    public static void load(String library) { System.load(library); }
    public static String takeHeard() {
        String all = heard;
        heard = "";
        return all;
    }

    public static void Login() {
        NativeBridge.LoginCode(42);
        NativeBridge.UserLogin(3, "code-\u5c71");
    }
    public static void ShakeSatrt() { NativeBridge.Shake(); }
    public static void ShakeEnd() { throw new IllegalStateException("no sensor"); }
    public static void ToVibrator() { heard += "vibrate;"; }
    public static void paste(int number) { heard += "paste " + number + ";"; }
    public static void Charge(int server, int amount, int user) { heard += server + "/" + amount + "/" + user + ";"; }
    public static void Charge(int a, int b, int c, int d, String e, String f) { heard += "" + a + b + c + d + e + f + ";"; }
    public static void Charge(int number, String text) {
        heard += number + " " + text.codePoints().mapToObj(Integer::toHexString).toList() + ";";
    }
    public static void upData(String a, String b, String c, String d, String e) { heard += a + b + c + d + e + ";"; }
}

class NativeBridge {
    static native void Shake();
    static native void LoginCode(int code);
    static native void UserLogin(int type, String code);
}
