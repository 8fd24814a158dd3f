// One row of the Memory screen's lists (the areas, a folder's files): an
// icon, a name with an optional line under it, and the chevron.
export interface MemoryRowProps {
  icon: string;
  /** The icon's look: an area's emoji, or the file mark of a folder's rows. */
  iconClass: 'cv-memory-row-icon' | 'cv-memory-row-file';
  name: string;
  desc?: string;
  onOpen: () => void;
}

export function MemoryRow({ icon, iconClass, name, desc, onOpen }: MemoryRowProps) {
  return (
    <button type="button" class="cv-memory-row" onClick={onOpen}>
      <span class={iconClass} aria-hidden="true">
        {icon}
      </span>
      <span class="cv-memory-row-body">
        <span class="cv-memory-row-name">{name}</span>
        {desc !== undefined && <span class="cv-memory-row-desc">{desc}</span>}
      </span>
      <span class="cv-memory-row-chevron" aria-hidden="true">
        ›
      </span>
    </button>
  );
}
