// Layout descriptions with their data sets: the controller DTM's, and one that uses everything.
#pragma once

namespace testbed {

// One view with five controls, whose tags are the keys into kControllerData. The outer navigation
// entry points to view 0, which the layout does not contain, and the inner one to view 1, which it
// does. The navigation area is hidden. The line break before the root element is allowed only
// because there is no XML declaration, which would have to come first.
inline constexpr wchar_t kControllerLayout[] =
    LR"(
<UILayoutDescription>
  <NavigationArea hide='1'>
    <Entry label='Varnel Hart' assignedApplicationViewId='0'>
      <Entry label='Parameters' assignedApplicationViewId='1'/>
    </Entry>
  </NavigationArea>
  <ApplicationArea>
    <GenericView viewId='1' layoutManager='SingleColumnLayout'>
      <FdtTextControl controlId='1' label='Tag' enabled='0' tag='deviceTag' stringLength='50'/>
      <FdtIPAddressControl controlId='2' label='Controller IP Address' tag='IPAddress'/>
      <FdtTextControl controlId='3' label='Port' enabled='1' tag='PortNumber' stringLength='20'/>
      <FdtTextControl controlId='6' label='Device Id' tag='deviceName'>
        <OverwriteSize controlWidth='200'/>
      </FdtTextControl>
      <FdtTextControl controlId='7' label='Manufacturer' tag='deviceManufacturerId'>
        <OverwriteSize controlWidth='200'/>
      </FdtTextControl>
    </GenericView>
  </ApplicationArea>
</UILayoutDescription>)";

// Has one entry for each tag of kControllerLayout, but in another order, so values must be matched
// by tag and not by position. The two texts differ on deviceTag: the layout has enabled 0, the
// data 1. No value is marked as modified.
inline constexpr wchar_t kControllerData[] =
    LR"(
<ViewData>
  <ControlData tag='deviceTag' value='PLC 1' enabled='1' modified='0'/>
  <ControlData tag='deviceName' value='Varnel Communication' enabled='0' modified='0'/>
  <ControlData tag='deviceManufacturerId' value='KORVANE S.A.' enabled='0' modified='0'/>
  <ControlData tag='IPAddress' value='127.0.0.1' enabled='1' modified='0'/>
  <ControlData tag='PortNumber' value='502' enabled='1' modified='0'/>
</ViewData>)";

// The first navigation entry opens a single view, the second a container whose pages 21 and 22
// have no entries of their own. The tag address is used in both, so one data value feeds two
// controls. On page 21, Right has column 1 and no new row, which puts it beside Left. Page 22
// names no layout manager and gives its control a position instead. Controls carry no ids here, so
// a tag must match its entry in kFullData exactly.
inline constexpr wchar_t kFullLayout[] =
    LR"(
<UILayoutDescription>
  <NavigationArea>
    <Entry label='Every control' assignedApplicationViewId='1'/>
    <Entry label='Tabs' assignedApplicationViewId='2'/>
  </NavigationArea>
  <ApplicationArea enableIconTooltip='1'>
    <GenericView viewId='1' layoutManager='SingleColumnLayout' autoSizeLables='1'>
      <FdtCaptionControl label='Texts'/>
      <FdtTextControl label='Upper limit' tag='limit' unit='bar'/>
      <FdtPackedAsciiControl label='Message' tag='message' stringLength='8' autoSize='1'/>
      <FdtIPAddressControl label='Address' tag='address'/>
      <FdtCaptionControl label='Choices'/>
      <FdtComboBoxControl label='Speed' tag='speed' unit='baud'>
        <Choice caption='1200' tag='slow'/><Choice caption='9600' tag='fast'/>
      </FdtComboBoxControl>
      <FdtOptionControl label='Master' tag='master'>
        <Choice caption='Primary' tag='1'/><Choice caption='Secondary' tag='2'/>
      </FdtOptionControl>
      <FdtBitEnumeratedControl label='Alarms' tag='alarms'>
        <BitEnumerator value='1' label='Too high'/><BitEnumerator value='2' label='Too low'/>
      </FdtBitEnumeratedControl>
      <FdtStaticTextControl label='Button and image:'/>
      <FdtButtonControl label='Apply now' actionId='2' groupType='1'/>
      <FdtImageControl resourceId='113' width='28' height='28' groupType='1'/>
    </GenericView>
    <TabbedContainer viewId='2'>
      <GenericView viewId='21' label='Two columns' layoutManager='DoubleColumnLayout'
                   verticalDivider='1' autoSizeLables='1'>
        <FdtTextControl label='Left' tag='left'><OverwriteSize controlWidth='60'/></FdtTextControl>
        <FdtTextControl label='Right' tag='right'>
          <OverwriteSize controlWidth='60'/><Location column='1' newRow='0'/>
        </FdtTextControl>
        <FdtIPAddressControl label='Below' tag='address'/>
      </GenericView>
      <GenericView viewId='22' label='Placed by hand'>
        <FdtTextControl label='Second page' tag='second'><Location x='20' y='30'/></FdtTextControl>
      </GenericView>
    </TabbedContainer>
  </ApplicationArea>
</UILayoutDescription>)";

// The values bring out particular states. The limit of 99 lies outside its range of 0 to 10. For a
// choice the value is the tag and not the caption: fast stands for 9600, and 2 for Secondary,
// which is also marked as not available. The alarm value 2 matches the enumerator Too low. The
// message fits its length of 8 with 6 characters and is marked as modified, while the address is
// marked as refreshing. A tag added to kFullLayout needs an entry here to get a value.
inline constexpr wchar_t kFullData[] =
    LR"(
<ViewData>
  <ControlData tag='limit' value='99'><Validator type='numericRange' min='0' max='10'/></ControlData>
  <ControlData tag='message' value='PUMP 7' modified='1'/>
  <ControlData tag='address' value='127.100.200.255' refreshing='1'/>
  <ControlData tag='speed' value='fast'/>
  <ControlData tag='master' value='2' available='0'/>
  <ControlData tag='alarms' value='2'/>
  <ControlData tag='left' value='L'/>
  <ControlData tag='right' value='R' modified='1'/>
  <ControlData tag='second' value='on page 2'/>
</ViewData>)";

}  // namespace testbed
