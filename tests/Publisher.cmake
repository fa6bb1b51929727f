# Makes up a publisher of updates for this build folder: a signing key, a loopback address and a certificate for it.
# Sets publisher_folder and publisher_settings, the arguments of norvane_bundle that tie a build to that publisher.
find_program(OPENSSL openssl REQUIRED)

set(publisher_folder ${CMAKE_CURRENT_BINARY_DIR}/publisher)

function(run_openssl)
    execute_process(COMMAND ${OPENSSL} ${ARGN}
        WORKING_DIRECTORY ${publisher_folder} ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The address is linked into the programs, so the system cannot pick a free port. All of 127.0.0.0/8 is loopback: a
# random address in it keeps build folders apart, and the port lies below those that the system hands out.
function(make_publisher)
    set(address 127)
    foreach(part RANGE 1 3)
        string(RANDOM LENGTH 2 ALPHABET 123456789 number)
        string(APPEND address .${number})
    endforeach()
    string(RANDOM LENGTH 4 ALPHABET 0123456789 port)

    file(MAKE_DIRECTORY ${publisher_folder})
    run_openssl(genpkey -algorithm ed25519 -out signing-key.pem)
    run_openssl(pkey -in signing-key.pem -pubout -out public-key.pem)
    run_openssl(req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -noenc -days 3650 -subj /CN=${address}
        -addext subjectAltName=IP:${address} -keyout server-key.pem -out certificate.pem)
    file(WRITE ${publisher_folder}/host ${address}:2${port})
endfunction()

if(NOT EXISTS ${publisher_folder}/host)
    make_publisher()
endif()

file(READ ${publisher_folder}/host host)
file(READ ${publisher_folder}/certificate.pem certificate)
file(STRINGS ${publisher_folder}/public-key.pem wrapped_key REGEX "^[^-]")
string(SUBSTRING ${wrapped_key} 16 -1 key) # after the twelve bytes that name the algorithm

set(publisher_settings UPDATE_PUBLIC_KEY ${key} ARTIFACT_HOST ${host} TRUSTED_CERTIFICATE ${certificate})
