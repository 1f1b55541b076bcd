// Chromium's accessibility tree (the page's accessibilityTree()), as
// assistive technology is given it: nodes found by role and name or by a
// property, and the nodes of a role within one or in the whole page, in
// reading order.
const roleOf = (node) => node.role?.value;
export const nameOf = (node) => node.name?.value;

export async function accessibilityTree(page) {
  const nodes = await page.accessibilityTree();
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const shown = nodes.filter((node) => !node.ignored);
  const within = (node, role) => [
    ...(roleOf(node) === role && !node.ignored ? [node] : []),
    ...(node.childIds ?? []).flatMap((id) => (byId.has(id) ? within(byId.get(id), role) : [])),
  ];
  return {
    find: (role, name) => shown.find((node) => roleOf(node) === role && nameOf(node) === name),
    withProperty: (name, value) =>
      shown.find((node) => node.properties?.some((property) => property.name === name && property.value.value === value)),
    within: (node, role) => (node ? within(node, role) : []),
    every: (role) => shown.filter((node) => roleOf(node) === role),
  };
}
