# Sourced by the scripts that run Debian's Node.js modules (Emscripten's
# acorn, the page's minifier terser): puts Debian's module folders on
# NODE_PATH, which a Node.js of another build (NodeSource's) does not
# search by itself.
for modules in /usr/share/nodejs /usr/lib/nodejs; do
  if [ -d "$modules" ]; then export NODE_PATH=$modules${NODE_PATH:+:$NODE_PATH}; fi
done
