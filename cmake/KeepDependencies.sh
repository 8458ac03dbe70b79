#!/bin/sh
# The compiler launcher of the libraries and programs whose includes the build checks, where the generator
# deletes the compiler's dependency file once it has read it (Ninja keeps its own log of them instead):
# compiles as told, then keeps a copy of the dependency file (-MF FILE) beside the object (-o OBJECT) as
# OBJECT.headers, the folder it compiled in on the first line, since the file names headers relative to it.
# The include check (CheckIncludes.cmake) reads it when the library is archived or the program linked.
"$@" || exit
object=
depfile=
previous=
for argument; do
    case $previous in
    -o) object=$argument ;;
    -MF) depfile=$argument ;;
    esac
    previous=$argument
done
# A compile told to write no dependency file leaves nothing to keep: the check then names the object.
if [ -z "$object" ] || [ -z "$depfile" ]; then
    exit 0
fi
{ pwd && cat -- "$depfile"; } >"$object.headers"
