// Who the product is, and where its builds are published.

/** Empty in a build that is not published anywhere. */
export const artifactHost = typeof __artifactHost === "string" ? __artifactHost : "";

const artifacts = {
    authority: artifactHost,
    archiveKey: "macos/arm64/Norvane.app.zip",
    downloadKey: "macos/arm64/Norvane.dmg",
};

const everywhere = { platforms: ["macos"], web: null };

export const product = {
    id: "norvane",
    productName: "Norvane",
    displayName: "Norvane",
    bundleIdentifier: "app.norvane.staging",
    server: null,
    devServer: null,
    environments: [
        { kind: "production", label: "", ...everywhere, artifacts },
        { kind: "staging", label: "Staging", ...everywhere, artifacts },
        { kind: "development", label: "Development", ...everywhere },
        { kind: "end-to-end", label: "End to End", ...everywhere },
        { kind: "preview", label: "Preview", ...everywhere },
    ],
} as const;
