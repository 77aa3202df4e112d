// Unpacks the installed art and fonts into a content folder, a file a picture, so that the game reads only
// what it shows. Usage: node unpack.mjs NODE_MODULES FOLDER

import fs from 'node:fs';
import path from 'node:path';

const [modules, folder] = process.argv.slice(2);

function write(file, bytes) {
    fs.mkdirSync(path.dirname(path.join(folder, file)), {recursive: true});
    fs.writeFileSync(path.join(folder, file), bytes);
}

const read = (file) => fs.readFileSync(path.join(modules, file));

// The rasteriser knows no <use>, and only those gradients that it has already met. It passes over clip
// paths and filters, which in these packs only trim a picture to its frame or soften a shade.
function simplify(body) {
    const definitions = body.match(/<defs>.*?<\/defs>/gs)?.join('') ?? '';
    const gradients = definitions.match(/<(linear|radial)Gradient.*?<\/\1Gradient>/gs)?.join('') ?? '';
    const shapes = body.replace(/<defs>.*?<\/defs>/gs, '').replace(/<use\b([^>]*)\/>/g, (_, attributes) => {
        const [reference, id] = attributes.match(/ href="#([^"]+)"/);
        const [shape] = body.match(new RegExp(`<\\w+[^>]* id="${id}"[^>]*/>`));
        return `<g${attributes.replace(reference, '')}>${shape}</g>`;
    });
    return (gradients && `<defs>${gradients}</defs>`) + shapes.replaceAll('currentColor', '#fff');
}

function unpackPictures(packName, target, suffix = '') {
    const pack = JSON.parse(read(`@iconify-json/${packName}/icons.json`));
    for (const [name, entry] of Object.entries({...pack.icons, ...pack.aliases})) {
        if (!name.endsWith(suffix)) continue;
        const {body, width = pack.width, height = pack.height, hFlip} = {...pack.icons[entry.parent], ...entry};
        const shapes = hFlip ? `<g transform="matrix(-1 0 0 1 ${width} 0)">${simplify(body)}</g>` : simplify(body);
        write(`${target}/${name.slice(0, name.length - suffix.length)}.svg`,
              `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ` +
                  `viewBox="0 0 ${width} ${height}">${shapes}</svg>\n`);
    }
}

fs.rmSync(folder, {recursive: true, force: true});
unpackPictures('fluent-emoji-flat', 'emoji');
unpackPictures('ph', 'icon', '-fill');
for (const [weight, style] of [[700, 'Bold'], [800, 'ExtraBold'], [900, 'Black']]) {
    write(`fonts/Nunito-${style}.ttf`, read(`@expo-google-fonts/nunito/${weight}${style}/Nunito_${weight}${style}.ttf`));
}
write('fonts/LICENSE', read('@expo-google-fonts/nunito/LICENSE_FONT'));
