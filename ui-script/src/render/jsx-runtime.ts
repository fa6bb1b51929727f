// React's own JSX runtime, typed with the native elements in place of HTML's.
import type * as React from "react";
import type { NativeElements } from "./elements";

export { Fragment, jsx, jsxs } from "react/jsx-runtime";

export namespace JSX {
    export type Element = React.JSX.Element;
    export type ElementType = React.JSX.ElementType | keyof NativeElements;
    export type ElementChildrenAttribute = React.JSX.ElementChildrenAttribute;
    export type IntrinsicAttributes = React.Attributes;
    export type IntrinsicElements = { [Kind in keyof NativeElements]: NativeElements[Kind] & React.Attributes };
}
