package com.haunthide.test;

/** An SDK older than ours: it has getInstance and getChannel, and none of the other methods. */
public final class OlderProxyJava {
    private static final OlderProxyJava instance = new OlderProxyJava();

    public static OlderProxyJava getInstance() {
        return instance;
    }

    public String getChannel() {
        return "3";
    }
}
