# Sourced by the voice tests: the readings the caller gives its voice, 1 to 75, as a person reads
# them (よん and なな, never し and しち), in readings[NUMBER].
readings=()
ones=("" いち に さん よん ご ろく なな はち きゅう)
for number in $(seq 75); do
    tens=$((number / 10))
    case $tens in
        0) reading="" ;;
        1) reading=じゅう ;;
        *) reading="${ones[$tens]}じゅう" ;;
    esac
    readings[$number]="$reading${ones[$((number % 10))]}ばん"
done
