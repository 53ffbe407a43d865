#!/usr/bin/env bash
# Enciphers the sample launcher as a device build ships it: the packed-data signature followed
# by the script in 117-byte pieces, each RSA-enciphered (PKCS#1 v1.5) with the sample's public
# key. The key pair is the sample's own (a test value, made once with --new-key); the client
# reads the private key's XML key-value text through the deployment's "scriptKeyFile".
# Needs openssl and python3.
set -eu
cd "$(dirname "$0")"
keys=launcher/keys
if [ "${1:-}" = "--new-key" ]; then
  mkdir -p "$keys"
  openssl genrsa -out "$keys/sample-launcher-key.pem" 1024 2>/dev/null
  openssl rsa -in "$keys/sample-launcher-key.pem" -text -noout | ../tools/rsa-key-xml > game/keys/sample-launcher-key.xml
fi
out=game/StreamingAssets/Lua/Launcher.lua.bytes
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT
openssl rsa -in "$keys/sample-launcher-key.pem" -pubout -out "$work/public.pem" 2>/dev/null
printf 'BreltFS\000\000\000\000\0065.x.x\0002018.2.14f1\000' > "$work/out"
split -b 117 -a 3 launcher/Launcher.lua "$work/piece."
for piece in "$work"/piece.*; do
  openssl pkeyutl -encrypt -pubin -inkey "$work/public.pem" -pkeyopt rsa_padding_mode:pkcs1 \
    -in "$piece" >> "$work/out"
done
mv "$work/out" "$out"
echo "wrote $out"
