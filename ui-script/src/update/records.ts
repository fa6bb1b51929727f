// The JSON texts of an update. They come from the network or the disk, so none is taken on trust.

export interface UpdateManifest {
    version: string;
    url: string;
    length: number;
    /** Ed25519 over the archive's bytes, in base64url without padding. */
    signature_b64: string;
}

/** A download that has passed every check and waits to be installed. */
export interface PendingUpdate {
    version: string;
    /** The unpacked application. */
    bundle: string;
    /** The folder of this version's download, which the cleanup step removes. */
    residue: string;
    archive: string;
    signature: string;
}

function parseJson(text: string): unknown {
    try {
        return JSON.parse(text);
    } catch {
        return null;
    }
}

function parseRecord<Parsed>(text: string, types: Record<keyof Parsed, "string" | "number">): Parsed | null {
    const record = Object(parseJson(text));
    return Object.entries(types).every(([member, type]) => typeof record[member] === type) ? record : null;
}

export function parseManifest(text: string): UpdateManifest | null {
    return parseRecord<UpdateManifest>(text, {
        version: "string",
        url: "string",
        length: "number",
        signature_b64: "string",
    });
}

export function parsePendingRecord(text: string): PendingUpdate | null {
    return parseRecord<PendingUpdate>(text, {
        version: "string",
        bundle: "string",
        residue: "string",
        archive: "string",
        signature: "string",
    });
}

export function parseStringList(text: string): string[] {
    const list = parseJson(text);
    return Array.isArray(list) && list.every((item) => typeof item === "string") ? list : [];
}
