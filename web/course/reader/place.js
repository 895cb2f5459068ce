/**
 * Where the user is in the course: the lesson shown, and the module that the side menu unfolds.
 * @type {{lesson: string | null, module: string | null}}
 */
export const place = { lesson: null, module: null };
