export type Props = Readonly<Record<string, unknown>>;

/** The script's mirror of one native element. */
export interface HostInstance {
    readonly id: number;
    readonly type: string;
    children: HostInstance[];
    props: Props;
    /** Only a "#text" node has one. */
    text: string | null;
}

/** Ids are never used twice, so an event for a removed element cannot reach another. The root takes the first. */
let nextInstanceId = 1;

export function newInstance(type: string): HostInstance {
    return { id: nextInstanceId++, type, children: [], props: {}, text: null };
}
