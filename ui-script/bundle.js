// node bundle.js PLATFORM FOLDER ENTRY...: bundles each entry with all that it imports into FOLDER.
// PLATFORM is "host" for classic scripts that the script host evaluates, "node" for tests.
import { build } from "esbuild";

const platforms = {
    host: { format: "iife", minify: true },
    node: { platform: "node", outExtension: { ".js": ".cjs" }, sourcemap: "inline" },
};

const [platform, outdir, ...entryPoints] = process.argv.slice(2);

await build({
    ...platforms[platform],
    entryPoints,
    entryNames: "[name]",
    outdir,
    bundle: true,
    target: "es2022",
    define: { "process.env.NODE_ENV": '"production"' },
    logLevel: "warning",
}).catch(() => process.exit(1)); // esbuild has said why
